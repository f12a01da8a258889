#pragma once
// Fills the link slots other folders keep for what the kit base answers (the
// body's dash flag for the dash trail); again before the first scene.
void InstallKitBaseLinks();
void RegisterKitBaseLinks();
