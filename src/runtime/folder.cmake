# Settings, resource paths, versions, local settings, audio (docs/platform.md).
