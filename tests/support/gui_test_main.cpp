// Entry point of the tests that need real widgets: they run on Qt's offscreen
// platform unless the environment chooses another, with private runtime,
// configuration and data folders so that no test touches the user's own settings.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir privateHome;
    if (!std::getenv("QUORVEL_KEEP_ENV")) {
        const QByteArray base = privateHome.path().toLocal8Bit();
        QDir(privateHome.path()).mkpath("runtime");
        QDir(privateHome.path()).mkpath("config");
        QDir(privateHome.path()).mkpath("data");
        QFile::setPermissions(privateHome.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", (base + "/runtime").constData(), 1);
        setenv("XDG_CONFIG_HOME", (base + "/config").constData(), 1);
        setenv("XDG_DATA_HOME", (base + "/data").constData(), 1);
    }
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
