/*
 * With fontconfig, one static thread runs FcInit once started and finish joins it; without
 * fontconfig both calls do nothing.
 */
#include "app/FontWarmUp.h"

#if defined(ZEFIRANO_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>

#include <thread>

namespace {
std::thread& warmUp()
{
    static std::thread thread;
    return thread;
}
}

void startFontWarmUp()
{
    if (!warmUp().joinable())
        warmUp() = std::thread([] { FcInit(); });
}

void finishFontWarmUp()
{
    if (warmUp().joinable())
        warmUp().join();
}
#else
void startFontWarmUp() {}
void finishFontWarmUp() {}
#endif
