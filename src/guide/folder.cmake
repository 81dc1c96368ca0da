# The tutorial: the step engine of TAB_Guide with its statements and fixed skips, the stage guides of TAB_GuideLevel
# (Guide), the touch mask with its finger, hint and skip button (UIGuildTask), the dialogue and story panels (UIGuide,
# UIGuideDialogue, UIGuideFirst) and the developer's guide panel (UIGuideDebug); rules in rules/ (docs/guide.md).
tarn_builds_on(adventure)
