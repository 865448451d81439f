// main() of the widget tests: the offscreen platform is chosen before the application exists,
// because test discovery runs the binary without the test's environment.
#include "app/BelvarinApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char runtime[] = "/tmp/belvarin-gui-XXXXXX";
    if (::mkdtemp(runtime)) {
        ::setenv("XDG_RUNTIME_DIR", runtime, 1);
        ::setenv("XDG_CONFIG_HOME", (std::string(runtime) + "/config").c_str(), 1);
    }
    belvarin::BelvarinApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::system((std::string("rm -rf '") + runtime + "'").c_str());
    return result;
}
