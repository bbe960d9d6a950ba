// The device exclusion page, and what the main window does after either program page's OK.
#include <QGroupBox>
#include <QTemporaryDir>

#include "app/Unit1.h"
#include "history/EventLog.h"
#include "lang/TextIds.h"
#include "settings/SettingsFixture.h"
#include "support/CameraServer.h"
#include "settings/Unit_Panel8.h"
#include "settings/Unit_Panel9.h"

using namespace trelvix;
using trelvix::test::SettingsFixture;

namespace {

const QString kA = "test:black:160x120@10";
const QString kB = "test:smpte:160x120@10";
const QString kC = "test:snow:160x120@10";

class DevicePageTest : public trelvix::test::MainWindowFixture {
protected:
    void WriteExcluded(const QByteArray& lines) {
        test::WriteFile(dir.path() + "/device.bin", lines);
    }
    static TFrame_Panel9* DevicePage(TForm_settings& w) {
        return static_cast<TFrame_Panel9*>(w.pages[6]);
    }
    TFrame_Panel9* OpenPage() { return DevicePage(*Open()); }
    static QList<bool> Marks(TFrame_Panel9* page) {
        QList<bool> marks;
        for (int i = 0; i < page->CheckListBox1->count(); ++i)
            marks << (page->CheckListBox1->item(i)->checkState() == Qt::Checked);
        return marks;
    }
    static void Mark(TFrame_Panel9* page, int row, bool on) {
        page->CheckListBox1->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The main window after its settings button, with `operate` acting in the window.
    void PressSettings(const std::function<void(TForm_settings&)>& operate) {
        TForm_settings::SetModalRunnerForTesting([operate](TForm_settings& w) {
            operate(w);
            return w.result();
        });
        mainWindow->ImageBT4MouseDown();
        // The main window may have replaced the settings object.
        option = gOption;
    }
};

}  // namespace

TEST_F(DevicePageTest, MarksMatchStoredIdentifiersWhateverTheirCaseAndAClickShowsTheId) {
    WriteExcluded(kB.toUpper().toUtf8() + "\n");
    StartProgram({kA, kB, kC}, 0);
    EXPECT_EQ(option->deviceIds, (QStringList{kA, kC})) << "the exclusion takes effect too";
    TFrame_Panel9* page = OpenPage();
    ASSERT_EQ(page->CheckListBox1->count(), 3);
    EXPECT_EQ(page->CheckListBox1->item(1)->text(), "Camera " + kB);
    EXPECT_EQ(Marks(page), (QList<bool>{false, true, false}));
    EXPECT_EQ(page->Label2->text(), "");
    page->CheckListBox1->setCurrentRow(2);
    emit page->CheckListBox1->itemClicked(page->CheckListBox1->item(2));
    EXPECT_EQ(page->Label2->text(), kC) << "the identifier, not the friendly name";

    option->deviceListChanged = true;
    page->BitBtn2->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(option->deviceListChanged) << "unchanged marks ask for no rebuild";
    EXPECT_EQ(option->excludedDevices, QStringList{kB.toUpper()});
}

TEST_F(DevicePageTest, SwappedMarksAreAChangeAndAnUnpluggedDeviceStaysExcluded) {
    WriteExcluded("/dev/v4l/by-id/usb-Away-video-index0\n" + kA.toUtf8() + "\n");
    StartProgram({kA, kB, kC}, 0);
    TFrame_Panel9* page = OpenPage();
    EXPECT_EQ(Marks(page), (QList<bool>{true, false, false}));
    Mark(page, 0, false);
    Mark(page, 2, true);  // same count, another device
    page->BitBtn2->click();
    EXPECT_TRUE(option->deviceListChanged);
    EXPECT_EQ(option->excludedDevices, (QStringList{"/dev/v4l/by-id/usb-Away-video-index0", kC}));
    EXPECT_EQ(test::ReadFile(dir.path() + "/device.bin"),
              "/dev/v4l/by-id/usb-Away-video-index0\n" + kC.toUtf8() + "\n");
}

TEST_F(DevicePageTest, AnExcludedDeviceLeavesTheRebuiltGrid) {
    StartProgram({kA, kB}, 0);
    FreshRecord(0);
    FreshRecord(1);
    OpenMainWindow();
    ASSERT_NE(mainWindow->host.camera(1), nullptr);
    PressSettings([](TForm_settings& w) {
        Mark(DevicePage(w), 0, true);
        DevicePage(w)->BitBtn2->click();
    });
    ASSERT_NE(gOption, nullptr);
    EXPECT_EQ(gOption->deviceIds, QStringList{kB});
    ASSERT_NE(mainWindow->host.camera(0), nullptr);
    EXPECT_EQ(mainWindow->host.camera(0)->settings->deviceId.get(), kB);
    EXPECT_EQ(mainWindow->host.camera(1), nullptr);
}

TEST_F(DevicePageTest, RowsChangedOnTheSystemPageRebuildTheGridAfterClosing) {
    StartProgram({kA}, 0);
    FreshRecord(0);
    OpenMainWindow();
    ASSERT_EQ(mainWindow->cellPanels.size(), 4u);
    PressSettings([](TForm_settings& w) {
        auto* page = static_cast<TFrame_Panel8*>(w.pages[5]);
        page->CSpinEdit_Rows->setValue(3);
        page->BitBtn2->click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    ASSERT_NE(gOption, nullptr);
    EXPECT_EQ(gOption->gridRows, 3);
    EXPECT_EQ(mainWindow->cellPanels.size(), 6u);
    EXPECT_NE(mainWindow->host.camera(0), nullptr);
}

// A camera restarts (a gap in its recording) only for a change that acts after a restart.
TEST_F(DevicePageTest, OkRestartsOnlyTheCamerasWhoseChangeNeedsIt) {
    StartProgram({kA, kB}, 0);
    FreshRecord(0);
    FreshRecord(1);
    OpenMainWindow();
    UsbCamera* first = mainWindow->host.camera(0);
    UsbCamera* second = mainWindow->host.camera(1);
    struct Change {
        int entry;
        std::function<void(CDataClass&)> edit;
        int restarts;
    };
    const Change changes[] = {
        {5, [](CDataClass&) {}, 0},
        {6, [](CDataClass&) {}, 0},
        {5, [](CDataClass& r) { StoreLive(r.motionSensitivity, 3); }, 0},  // next frame
        {5, [](CDataClass& r) { StoreLive(r.segmentMinutes, 5); }, 1},
    };
    for (const Change& change : changes) {
        const int startedBefore = LogLinesSaying(text::kCameraStarted);
        PressSettings([&](TForm_settings& w) {
            change.edit(*second->settings);
            w.ListView_Navigate->setCurrentRow(change.entry);
            auto* ok = w.pages[size_t(change.entry)]->findChild<QPushButton*>("BitBtn2");
            ASSERT_NE(ok, nullptr);
            ok->click();
        });
        EXPECT_EQ(gOption, option) << "no rebuild after page " << change.entry;
        EXPECT_EQ(mainWindow->host.camera(0), first);
        EXPECT_EQ(mainWindow->cellPanels.size(), 4u);
        EXPECT_FALSE(first->IsStopped());
        EXPECT_EQ(LogLinesSaying(text::kCameraStarted), startedBefore + change.restarts)
            << change.entry;
    }
    EXPECT_EQ(Live(second->settings->motionSensitivity), 3);
}

// Both program pages in English and Chinese: every text whole. With TRELVIX_SHOT_DIR set the
// pages are also saved there as pictures.
TEST_F(DevicePageTest, ProgramPagesShowEveryTextWholeInBothLanguages) {
    StartProgram({kA, "/dev/v4l/by-id/usb-Vendor_HD_Webcam_C920_0123456789-video-index0"}, 0);
    option->allDeviceNames[1] = "HD Webcam C920";
    const QString shots = qEnvironmentVariable("TRELVIX_SHOT_DIR");
    for (int language : {0, 1}) {
        option->languageIndex = language;
        option->LoadLanguageModule(language);
        Open();
        Mark(DevicePage(*window), 0, true);
        window->show();
        for (int entry : {5, 6}) {
            ShowPage(entry);
            if (entry == 6) DevicePage(*window)->CheckListBox1->setCurrentRow(1);
            QCoreApplication::processEvents();
            QWidget* page = window->pages[size_t(entry)];
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                const std::string name = (w->objectName() + " " + w->metaObject()->className() +
                                          " lang " + QString::number(language))
                                             .toStdString();
                if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                    EXPECT_GE(label->contentsRect().width(),
                              label->fontMetrics().horizontalAdvance(label->text()))
                        << name;
                }
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_GE(button->width(), button->sizeHint().width()) << name;
                }
                if (auto* group = qobject_cast<QGroupBox*>(w)) {
                    EXPECT_GE(group->width(), group->minimumSizeHint().width()) << name;
                }
            }
            if (!shots.isEmpty())
                window->grab().save(
                    QString("%1/%2-%3.png")
                        .arg(shots, entry == 5 ? "system" : "device", language == 0 ? "en" : "cn"));
        }
        window.reset();
    }
}

namespace {
QByteArray NetCamsFile(const QString& folder) {
    return test::ReadFile(folder + "/netcams.txt");
}
}  // namespace

TEST_F(DevicePageTest, TheNetworkCameraEditorAddsChangesAndRemovesCamerasOnDisk) {
    StartProgram({kA}, 0);
    TFrame_Panel9* page = OpenPage();
    TNetCamEditor* ed = page->NetCams;
    ed->Edit_Name->setText("Gate");
    ed->Edit_Address->setText("rtsp://admin:pw@gate/live");
    ed->BitBtn_Add->click();
    EXPECT_TRUE(NetCamsFile(dir.path()).contains("Gate\trtsp://admin:pw@gate/live\n"));
    ASSERT_EQ(page->CheckListBox1->count(), 2) << "listed after the local device at once";
    EXPECT_EQ(page->CheckListBox1->item(1)->text(), "Gate");
    EXPECT_EQ(ed->List_NetCams->item(0)->text(), "Gate  rtsp://admin:***@gate/live");
    page->CheckListBox1->setCurrentRow(1);
    EXPECT_EQ(page->Label2->text(), "rtsp://admin:***@gate/live");
    Mark(page, 0, true);

    // Nothing unusable is stored; the page says why.
    ed->Edit_Address->setText("ftp://gate/live");
    ed->BitBtn_Add->click();
    EXPECT_EQ(ed->Label_Status->text(), LanguageText(text::kTheAddressMustBeginWithRtsp));
    ed->Edit_Name->clear();
    ed->Edit_Address->setText("http://yard/video");
    ed->BitBtn_Add->click();
    EXPECT_EQ(ed->Label_Status->text(), LanguageText(text::kEnterANameForTheCamera));
    EXPECT_EQ(option->netCams.cams.size(), 1u);

    ed->List_NetCams->setCurrentRow(0);
    emit ed->List_NetCams->itemClicked(ed->List_NetCams->item(0));
    EXPECT_EQ(ed->Edit_Address->text(), "rtsp://admin:pw@gate/live") << "edited in full";
    ed->Edit_Name->setText("Front gate");
    ed->CheckBox_Udp->setChecked(true);
    ed->CheckBox_Copy->setChecked(true);
    ed->Edit_Detect->setText("rtsp://admin:pw@gate/sub");
    ed->BitBtn_Change->click();
    EXPECT_TRUE(NetCamsFile(dir.path())
                    .contains("Front gate\trtsp://admin:pw@gate/live\tudp record=copy "
                              "detect=rtsp://admin:pw@gate/sub\n"));
    EXPECT_EQ(ed->List_NetCams->item(0)->text(),
              "Front gate  rtsp://admin:***@gate/live  + rtsp://admin:***@gate/sub");
    EXPECT_EQ(Marks(page), (QList<bool>{true, false})) << "marks outlive the new list";
    EXPECT_EQ(page->CheckListBox1->item(1)->text(), "Front gate");

    ed->Edit_Name->setText("Yard");
    ed->Edit_Address->setText("http://yard/video");
    ed->BitBtn_Add->click();
    ed->List_NetCams->setCurrentRow(0);
    ed->BitBtn_Remove->click();
    EXPECT_EQ(option->netCams.cams, (std::vector<NetCamEntry>{{"Yard", "http://yard/video"}}));
    EXPECT_FALSE(NetCamsFile(dir.path()).contains("gate"));
    ASSERT_EQ(page->CheckListBox1->count(), 2);
    EXPECT_EQ(page->CheckListBox1->item(1)->text(), "Yard");
    for (const QString& line : ReadLogLines(LogFileName(option->LogPath, QDate::currentDate())))
        EXPECT_FALSE(line.contains(":pw@"));
}

TEST_F(DevicePageTest, ANewNetworkCameraTakesTheCellAfterTheLocalDevices) {
    StartProgram({kA}, 0);
    FreshRecord(0);
    FreshRecord(1);
    OpenMainWindow();
    const QString address = QString("http://127.0.0.1:%1/video").arg(test::FreePort());
    PressSettings([&](TForm_settings& w) {
        TNetCamEditor* ed = DevicePage(w)->NetCams;
        ed->Edit_Name->setText("Porch");
        ed->Edit_Address->setText(address);
        ed->BitBtn_Add->click();
        DevicePage(w)->BitBtn2->click();
    });
    ASSERT_NE(gOption, nullptr);
    EXPECT_EQ(gOption->deviceIds, (QStringList{kA, address}));
    UsbCamera* porch = mainWindow->host.camera(1);
    ASSERT_NE(porch, nullptr);
    EXPECT_EQ(porch->settings->deviceFriendlyName.get(), "Porch");
    // Nobody answers there: the camera waits for its stream, the window is not held up.
    EXPECT_TRUE(test::WaitFor([&] { return porch->network().IsReconnecting(); }));
}

TEST_F(DevicePageTest, TryingAnAddressShowsItsLivePictureOrSaysItHasNone) {
    QTemporaryDir frames;
    test::CameraServer server(frames.path());
    ASSERT_TRUE(server.Start());
    StartProgram({kA}, 0);
    TNetCamEditor* ed = OpenPage()->NetCams;
    for (const char* path : {"/stream", "/snap.jpg"}) {
        ed->Edit_Address->setText(server.Url(path));
        ed->BitBtn_Try->click();
        EXPECT_TRUE(test::WaitFor([&] {
            return ed->Label_Status->text() == LanguageText(text::kTheCameraDeliversPictures) &&
                   ed->Panel_Try->LatestFrame();
        })) << path;
        ASSERT_TRUE(ed->Panel_Try->LatestFrame());
        EXPECT_EQ(ed->Panel_Try->LatestFrame()->width, 320);
    }
    ed->Edit_Address->setText(server.Url("/nothing-here"));
    ed->BitBtn_Try->click();
    EXPECT_TRUE(test::WaitFor(
        [&] { return ed->Label_Status->text() == LanguageText(text::kNoPictureFromThisAddress); }));
    EXPECT_TRUE(option->netCams.cams.empty()) << "trying stores nothing";
}
