# The tutorial: the step engine of TAB_Guide with its statements and fixed skips, the stage guides of TAB_GuideLevel
# (Guide), the touch mask with its finger, hint and skip button (UIGuildTask), the dialogue and story panels (UIGuide,
# UIGuideDialogue, UIGuideFirst); rules in rules/ (docs/guide.md). Its debug panel UIGuideDebug is in devtools/.
tarn_builds_on(adventure)
