// The network camera list: its file, its permissions, the masking of passwords and its place
// in the device list.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "config/DeviceList.h"
#include "config/NetCams.h"
#include "support/TestFiles.h"

using namespace trelvix;

namespace {
int Mode(const QString& path) {
    struct stat st {};
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
}  // namespace

TEST(NetCams, PasswordsAreMaskedWhateverTheAddressLooksLike) {
    const std::pair<const char*, const char*> cases[] = {
        {"rtsp://admin:secret@10.0.0.5:554/live", "rtsp://admin:***@10.0.0.5:554/live"},
        {"http://u:p@ss@cam/x?a=b@c", "http://u:***@cam/x?a=b@c"},  // "@" in the password
        {"HTTPS://u:p:w@cam", "HTTPS://u:***@cam"},
        {"http://user@cam/x", "http://user@cam/x"},  // no password: nothing to hide
        {"http://cam/a:b@c", "http://cam/a:b@c"},    // "@" only in the path
        {"rtsp://cam:554/live", "rtsp://cam:554/live"},
        {"not an address", "not an address"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(MaskCredentials(in), out) << in;
}

TEST(NetCams, TheFileRoundTripsKeepsWhatItCannotUseAndIsTheOwnersAlone) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/netcams.txt";
    test::WriteFile(path,
                    "\xEF\xBB\xBF# my cameras\r\n"
                    "Gate\trtsp://admin:pw@10.0.0.5/live\r\n"
                    "\n"
                    "  Garden \t http://cam.local/video.mjpg \tudp\n"
                    "Broken\tftp://cam/x\n"
                    "no tab here\n"
                    "\tHttp://nameless/x\n"
                    "Caf\xC3\xA9\tRTSPS://cam/x\tUDP\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));

    NetCamList list(dir.path() + "/");
    list.Load();
    EXPECT_EQ(Mode(path), 0600) << "a hand-written file is tightened at start";
    const std::vector<NetCamEntry> want = {
        {"Gate", "rtsp://admin:pw@10.0.0.5/live", false},
        {"Garden", "http://cam.local/video.mjpg", true},
        {QString::fromUtf8("Caf\xC3\xA9"), "RTSPS://cam/x", true}};
    EXPECT_EQ(list.cams, want);

    list.cams.erase(list.cams.begin());
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(Mode(path), 0600);
    NetCamList again(dir.path() + "/");
    again.Load();
    EXPECT_EQ(again.cams, std::vector<NetCamEntry>(want.begin() + 1, want.end()));
    // Lines the program cannot use are the user's to mend, never dropped by a save.
    EXPECT_EQ(again.otherLines, (QStringList{"# my cameras", "Broken\tftp://cam/x", "no tab here",
                                             "\tHttp://nameless/x"}));
    again.Save();
    NetCamList third(dir.path() + "/");
    third.Load();
    EXPECT_EQ(third.otherLines, again.otherLines) << "the header is not written twice";
}

// One line as read and as a save writes it back: old lines stay as they were, options are
// kept whatever their order or case, and words a later version might add are never lost.
struct LineCase {
    const char* line;
    NetCamEntry want;
    const char* written;  // null: the line is not usable and is kept verbatim
};

class NetCamLine : public testing::TestWithParam<LineCase> {};

TEST_P(NetCamLine, ReadsAndWritesBack) {
    const LineCase& c = GetParam();
    QStringList other;
    const std::vector<NetCamEntry> cams = ParseNetCams(c.line, &other);
    if (!c.written) {
        EXPECT_TRUE(cams.empty());
        EXPECT_EQ(other, QStringList{c.line}) << "kept for the user to mend";
        return;
    }
    ASSERT_EQ(cams.size(), 1u);
    EXPECT_EQ(cams[0], c.want);
    const QByteArray saved = SerializeNetCams(cams, other);
    EXPECT_TRUE(saved.endsWith(QByteArray(c.written) + '\n')) << saved.constData();
    EXPECT_EQ(ParseNetCams(saved), cams) << "the header is not read as a camera";
}

NetCamEntry Entry(bool udp, bool copy, const char* detect = "", QStringList other = {}) {
    return {"Gate", "rtsp://a:pw@h/x", udp, copy, detect, other};
}

INSTANTIATE_TEST_SUITE_P(
    NetCams, NetCamLine,
    testing::Values(
        LineCase{"Gate\trtsp://a:pw@h/x", Entry(false, false), "Gate\trtsp://a:pw@h/x"},
        LineCase{"Gate\trtsp://a:pw@h/x\tudp", Entry(true, false), "Gate\trtsp://a:pw@h/x\tudp"},
        LineCase{"Gate\trtsp://a:pw@h/x\t UDP ", Entry(true, false), "Gate\trtsp://a:pw@h/x\tudp"},
        LineCase{"Gate\trtsp://a:pw@h/x\trecord=copy  detect=rtsp://a:pw@h/sub udp",
                 Entry(true, true, "rtsp://a:pw@h/sub"),
                 "Gate\trtsp://a:pw@h/x\tudp record=copy detect=rtsp://a:pw@h/sub"},
        LineCase{"Gate\trtsp://a:pw@h/x\tfps=5 record=copy", Entry(false, true, "", {"fps=5"}),
                 "Gate\trtsp://a:pw@h/x\trecord=copy fps=5"},
        LineCase{"Gate\trtsp://a:pw@h/x\tdetect=ftp://h/sub", {}, nullptr},
        LineCase{"Gate\trtsp://a:pw@h/x\tdetect=rtsp:///sub", {}, nullptr}));

TEST(NetCams, EntriesNeedANameAndAnAddressThatFitsOnOneLine) {
    EXPECT_EQ(CheckNetCam({"A", "rtsp://h/x"}), NetCamProblem::kNone);
    EXPECT_EQ(CheckNetCam({" ", "rtsp://h/x"}), NetCamProblem::kNoName);
    EXPECT_EQ(CheckNetCam({"A\tB", "rtsp://h/x"}), NetCamProblem::kNoName);
    EXPECT_EQ(CheckNetCam({"A", "rtsp://h/x\nB\thttp://evil"}), NetCamProblem::kBadAddress);
    EXPECT_EQ(CheckNetCam({"A", "rtsp:///x"}), NetCamProblem::kBadAddress);
    EXPECT_EQ(CheckNetCam({"A", "mms://h/x"}), NetCamProblem::kBadAddress);
    EXPECT_EQ(CheckNetCam({"A", "http://h/a b"}), NetCamProblem::kBadAddress);
}

TEST(NetCams, NetworkCamerasFollowTheLocalDevicesAndCanBeExcluded) {
    QTemporaryDir dir;
    DeviceList::SetDeviceEnumerator([](QStringList* ids, QStringList* names) {
        *ids << "/dev/video0"
             << "/dev/video1";
        *names << "USB A"
               << "USB B";
    });
    DeviceList list(dir.path() + "/");
    list.netCams.cams = {{"Gate", "rtsp://admin:pw@gate/live"}, {"Yard", "http://yard/m"}};
    list.excludedDevices = {"/dev/video1"};
    list.BuildDeviceList(3);
    EXPECT_EQ(list.allDeviceIds, (QStringList{"/dev/video0", "/dev/video1",
                                              "rtsp://admin:pw@gate/live", "http://yard/m"}));
    EXPECT_EQ(list.allDeviceNames, (QStringList{"USB A", "USB B", "Gate", "Yard"}));
    EXPECT_EQ(list.deviceIds,
              (QStringList{"/dev/video0", "rtsp://admin:pw@gate/live", "http://yard/m"}));

    // The editor's new list replaces the old cameras in place and is on disk at once.
    ASSERT_TRUE(list.ReplaceNetCams({{"Door", "https://door/snap.jpg"}}));
    EXPECT_EQ(list.allDeviceIds,
              (QStringList{"/dev/video0", "/dev/video1", "https://door/snap.jpg"}));
    EXPECT_EQ(list.allDeviceNames.size(), list.allDeviceIds.size());
    NetCamList stored(dir.path() + "/");
    stored.Load();
    EXPECT_EQ(stored.cams, list.netCams.cams);

    // An excluded camera's address (with its password) is written for the owner only.
    list.excludedDevices = {"rtsp://admin:pw@gate/live"};
    ASSERT_TRUE(list.SaveExcludedDevices());
    EXPECT_EQ(Mode(dir.path() + "/device.bin"), 0600);
    DeviceList::SetDeviceEnumerator(nullptr);
}

TEST(NetCams, LinesWithControlCharactersAreRefusedLikeOtherBadLines) {
    // NUL, BEL, backspace, vertical tab, ESC (a terminal's colour code) and the last C0 one.
    const QByteArray controls[] = {QByteArray(1, '\0'), "\a", "\b", "\v", "\x1b[31m", "\x1f"};
    for (const QByteArray& c : controls) {
        SCOPED_TRACE(c.toHex().constData());
        const QByteArray bad[] = {"Ga" + c + "te\trtsp://h/x", "Gate\trtsp://h/" + c + "x",
                                  "Gate\trtsp://h/x\tudp" + c, c + "Gate\trtsp://h/x"};
        QByteArray text = "Good\trtsp://h/y\n";
        for (const QByteArray& line : bad) text += line + '\n';
        QStringList other;
        EXPECT_EQ(ParseNetCams(text, &other), (std::vector<NetCamEntry>{{"Good", "rtsp://h/y"}}));
        EXPECT_EQ(other.size(), 4) << "kept for the user to mend";
        const QString control = QString::fromLatin1(c.constData(), c.size());  // NUL too
        EXPECT_EQ(CheckNetCam({"Ga" + control + "te", "rtsp://h/x"}), NetCamProblem::kNoName);
        EXPECT_EQ(CheckNetCam({"Gate", "rtsp://h/" + control}), NetCamProblem::kBadAddress);
    }
}

TEST(NetCams, AListOverOneMebibyteIsNotReadInPartAndNeverSavedOver) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/netcams.txt";
    QByteArray big = "Gate\trtsp://admin:pw@gate/live\n";
    big += QByteArray(1024 * 1024, '#') + "\nYard\thttp://yard/m\n";
    test::WriteFile(path, big);

    DeviceList list(dir.path() + "/");
    testing::internal::CaptureStderr();
    list.netCams.Load();
    list.netCams.Load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(list.netCams.tooLarge());
    EXPECT_TRUE(list.netCams.cams.empty()) << "not the first camera of a cut list";
    EXPECT_NE(said.find("larger than 1 MiB"), std::string::npos) << said;
    EXPECT_EQ(said.find("larger", said.find("larger") + 1), std::string::npos) << "said once";

    EXPECT_FALSE(list.ReplaceNetCams({{"Door", "https://door/snap.jpg"}}));
    EXPECT_TRUE(list.netCams.cams.empty());
    EXPECT_EQ(test::ReadFile(path), big);
}
