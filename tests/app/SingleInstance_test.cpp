// The built program as a process: one instance per data folder, and its command-line options.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The program is built beside the test programs.
QString program() { return QCoreApplication::applicationDirPath() + "/kvt16i"; }

// A desktop session has its runtime folder (without one, Qt says so on standard error first).
QProcessEnvironment offscreen()
{
    static const QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
}

TEST(SingleInstance, SecondProgramOnTheSameDataFolderEndsAtOnce)
{
    QTemporaryDir data;
    QProcess first;
    first.setProcessEnvironment(offscreen());
    first.start(program(), {"--data", data.path()});
    ASSERT_TRUE(first.waitForStarted());
    // The first holds its lock once the database exists.
    for (int i = 0; i < 200 && !QFile::exists(data.path() + "/kvt16i.cf"); ++i)
        QThread::msleep(25);
    ASSERT_TRUE(QFile::exists(data.path() + "/kvt16i.cf"));

    // It says why on standard error, and the running program answers that its window is in front
    // (once its window is up; until then the answer is that it did not answer).
    QString said;
    for (int i = 0; i < 100 && !said.contains("brought to the front"); ++i) {
        QProcess second;
        second.setProcessEnvironment(offscreen());
        // Written another way, the folder is the same.
        second.start(program(), {"--data", data.path() + "/."});
        ASSERT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(second.readAllStandardOutput(), "");
        said = QString::fromLocal8Bit(second.readAllStandardError());
        EXPECT_TRUE(said.startsWith("kvt16i: kvt16i is already running on the data folder")) << said.toStdString();
        if (!said.contains("brought to the front"))
            QThread::msleep(100);
    }
    EXPECT_TRUE(said.contains("its window is brought to the front")) << said.toStdString();

    // A program on another data folder is not the running one's business.
    QTemporaryDir other;
    QProcess third;
    third.setProcessEnvironment(offscreen());
    third.start(program(), {"--data", other.path(), "--quit-at-login"});
    ASSERT_TRUE(third.waitForFinished(10000));
    EXPECT_EQ(third.exitCode(), 0) << third.readAllStandardError().toStdString();

    first.terminate();
    first.waitForFinished(5000);
}

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindow)
{
    QProcess help;
    help.setProcessEnvironment(offscreen());
    help.start(program(), {"--help"});
    ASSERT_TRUE(help.waitForFinished(5000));
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    EXPECT_TRUE(text.contains("--simulate-panel")) << text.toStdString();
    EXPECT_TRUE(text.contains("--data")) << text.toStdString();

    QProcess version;
    version.setProcessEnvironment(offscreen());
    version.start(program(), {"--version"});
    ASSERT_TRUE(version.waitForFinished(5000));
    EXPECT_TRUE(QString::fromLocal8Bit(version.readAllStandardOutput()).contains("6.2.0"));
}

TEST(StartUp, ToTheLoginPromptAndClosedWithoutAWarning)
{
    // On a real X server (the offscreen platform notes size hints it cannot pass on), in a session
    // that has its runtime folder, as a technician's desktop has.
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    QTemporaryDir data;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const char* run : {"first start, the database is made", "second start, the database is there"}) {
        SCOPED_TRACE(run);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(xvfb, {"-a", program(), "--quit-at-login", "--data", data.path()});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    }
}

} // namespace
