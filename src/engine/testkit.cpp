/*
 * Prepares a headless engine configuration with a fixed seed and the caller's save folder, and
 * steps an engine a given number of frames.
 */
#include "testkit.h"

namespace eng {

EngineConfig headlessConfig(const std::string& saveFolder) {
    EngineConfig c;
    c.headless = true;
    c.seed = 12345;
    c.saveFolder = saveFolder;
    return c;
}
// A count of zero or below steps nothing.
void TestKit::frames(int n) {
    for (int i = 0; i < n; ++i) e_.step();
}
void TestKit::ms(float) {}
void TestKit::tap(float, float, float) {}
void TestKit::swipe(float, float, float, float, float) {}
DisplayObject* TestKit::find(const std::string&) { return nullptr; }
bool TestKit::waitForScene(const std::string&, float) { return false; }

}  // namespace eng
