#pragma once

// The first text laid out makes the font configuration library read the
// system's whole font configuration: the largest single cost of showing the
// login window. Started on a thread of its own before the application object
// exists, it runs while the platform and the application are set up; the
// thread is joined before the first window is built, so that the two never
// read the configuration at the same time.
void startFontWarmUp();
void finishFontWarmUp();
