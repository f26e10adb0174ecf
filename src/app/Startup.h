#pragma once

// The process-wide settings: resources, the platform's Italian texts, the
// date and number conventions, the home screen, and a program that ends only
// when the login or the launcher asks for it.
void applyProcessSettings();

// Work that needs no application object, started before it exists (the font
// configuration, on a thread of its own).
void beginStartUp();

// Applies the process-wide settings and shows the login window alone. The
// other screens are built when they are first needed.
void createWindows();
