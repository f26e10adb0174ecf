#pragma once

// Sets the process-wide conventions and shows the login window alone. The
// other screens are built when they are first needed.
void createWindows();
