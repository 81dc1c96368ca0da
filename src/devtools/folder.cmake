# The developers' tools of the desktop build, which a shipped build leaves off (the setting DEVELOPER_KEYS): the keys,
# with a phone's back key (DeveloperKeys), the scratch script, the enciphering of sounds and videos, the item panel
# UIDebug and the tutorial's debug panel UIGuideDebug with its tables (docs/devtools.md).
