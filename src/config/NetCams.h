// The network cameras the user keeps: "netcams.txt" in the user folder, one camera a line as
// its name, a tab and its address, then optionally a tab and space-separated options: "udp"
// (RTSP over UDP), "record=copy" (the camera's own H.264/H.265 stream is recorded as it
// came) and "detect=<address>" (a smaller stream of the same camera for the pictures). The
// addresses may carry passwords, so the file is the owner's alone.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace trelvix {

struct NetCamEntry {
    QString name;
    QString address;
    bool udp = false;            // RTSP transport; TCP otherwise
    bool copy = false;           // record the camera's own stream without re-encoding
    QString detect{};            // a second, smaller stream for pictures; empty: the address's own
    QStringList otherOptions{};  // words this version does not know, written back as they were

    bool operator==(const NetCamEntry&) const = default;
};

// "rtsp://", "rtsps://", "http://" or "https://" in any letter case.
bool IsNetworkCameraAddress(const QString& address);
bool IsRtspAddress(const QString& address);

// The address with its password replaced: "rtsp://user:***@host/…". Anything without a
// password comes back unchanged.
QString MaskCredentials(const QString& address);

// Comments and lines without a usable camera go to `otherLines` (when given), so a save
// writes them back; empty lines are dropped.
std::vector<NetCamEntry> ParseNetCams(const QByteArray& text, QStringList* otherLines = nullptr);
QByteArray SerializeNetCams(const std::vector<NetCamEntry>& cams,
                            const QStringList& otherLines = {});

// Why an entry cannot be kept; empty when it can. Names and addresses must fit on one line.
enum class NetCamProblem { kNone, kNoName, kBadAddress };
NetCamProblem CheckNetCam(const NetCamEntry& cam);

class NetCamList {
public:
    explicit NetCamList(const QString& folder) : path_(folder + QStringLiteral("netcams.txt")) {}

    // Reads the file; one written by hand with wider permissions is made the owner's alone.
    // A file over 1 MiB is not read at all (said once on standard error) and never saved over.
    void Load();
    // Owner-only, through a temporary file; false for a file too large to read.
    bool Save() const;
    bool tooLarge() const { return tooLarge_; }
    QString path() const { return path_; }

    std::vector<NetCamEntry> cams;
    QStringList otherLines;

private:
    QString path_;
    bool tooLarge_ = false;
};

}  // namespace trelvix
