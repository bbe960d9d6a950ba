#include "settings/NetCamEditor.h"

#include <QGridLayout>

#include "views/VideoPanel.h"
#include "capture/StreamPreview.h"
#include "config/Option.h"
#include "lang/TextIds.h"

namespace trelvix {

namespace {
QPushButton* Button(int textId, const char* name, QWidget* parent) {
    auto* b = new QPushButton(LanguageText(textId), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);  // Enter in a field must not press the page's OK
    return b;
}
}  // namespace

TNetCamEditor::TNetCamEditor(QWidget* parent)
    : QGroupBox(LanguageText(text::kNetworkCameras), parent) {
    setObjectName(QStringLiteral("GroupBox_NetCams"));
    List_NetCams = new QListWidget(this);
    List_NetCams->setObjectName(QStringLiteral("List_NetCams"));
    Label_Name = new QLabel(LanguageText(text::kCameraName), this);
    Edit_Name = new QLineEdit(this);
    Edit_Name->setObjectName(QStringLiteral("Edit_Name"));
    Label_Address = new QLabel(LanguageText(text::kAddress), this);
    Edit_Address = new QLineEdit(this);
    Edit_Address->setObjectName(QStringLiteral("Edit_Address"));
    Edit_Address->setPlaceholderText(QStringLiteral("rtsp://user:password@host/stream"));
    CheckBox_Udp = new QCheckBox(LanguageText(text::kRTSPOverUDP), this);
    CheckBox_Copy = new QCheckBox(LanguageText(text::kRecordTheCameraSOwnStream), this);
    CheckBox_Copy->setObjectName(QStringLiteral("CheckBox_Copy"));
    Label_Detect = new QLabel(LanguageText(text::kSmallerStreamForDetectionOptional), this);
    Edit_Detect = new QLineEdit(this);
    Edit_Detect->setObjectName(QStringLiteral("Edit_Detect"));
    Edit_Detect->setPlaceholderText(QStringLiteral("rtsp://user:password@host/substream"));
    BitBtn_Add = Button(text::kAdd, "BitBtn_Add", this);
    BitBtn_Change = Button(text::kChange, "BitBtn_Change", this);
    BitBtn_Remove = Button(text::kRemove, "BitBtn_Remove", this);
    BitBtn_Try = Button(text::kTry, "BitBtn_Try", this);
    Panel_Try = new TVideoPanel(this);
    Panel_Try->setObjectName(QStringLiteral("Panel_Try"));
    Panel_Try->setFixedSize(160, 120);
    Label_Status = new QLabel(LanguageText(text::kTakesEffectWhenTheSettingsWindow), this);
    Label_Status->setObjectName(QStringLiteral("Label_Status"));
    Label_Status->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(List_NetCams, 0, 0, 4, 1);
    grid->addWidget(Panel_Try, 0, 1, 4, 2, Qt::AlignTop);
    grid->addWidget(Label_Name, 4, 0);
    grid->addWidget(Edit_Name, 5, 0);
    grid->addWidget(CheckBox_Udp, 5, 1, 1, 2);
    grid->addWidget(Label_Address, 6, 0);
    grid->addWidget(Edit_Address, 7, 0, 1, 3);
    grid->addWidget(CheckBox_Copy, 8, 0, 1, 3);
    grid->addWidget(Label_Detect, 9, 0, 1, 3);
    grid->addWidget(Edit_Detect, 10, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn_Add, BitBtn_Change, BitBtn_Remove, BitBtn_Try})
        buttons->addWidget(b);
    grid->addLayout(buttons, 11, 0, 1, 3);
    grid->addWidget(Label_Status, 12, 0, 1, 3);
    grid->setColumnStretch(0, 1);

    connect(List_NetCams, &QListWidget::currentRowChanged, this, &TNetCamEditor::ListClick);
    // A click on the selected camera brings back its stored values over half-made edits.
    connect(List_NetCams, &QListWidget::itemClicked, this, &TNetCamEditor::ListClick);
    connect(BitBtn_Add, &QPushButton::clicked, this, &TNetCamEditor::AddClick);
    connect(BitBtn_Change, &QPushButton::clicked, this, &TNetCamEditor::ChangeClick);
    connect(BitBtn_Remove, &QPushButton::clicked, this, &TNetCamEditor::RemoveClick);
    connect(BitBtn_Try, &QPushButton::clicked, this, &TNetCamEditor::TryClick);
    tryTimer_.setInterval(200);
    connect(&tryTimer_, &QTimer::timeout, this, &TNetCamEditor::ShowTryStatus);
    FillList();
}

TNetCamEditor::~TNetCamEditor() {
    StopTry();
}

void TNetCamEditor::FillList() {
    List_NetCams->clear();
    if (!gOption) return;
    // The list never shows a password; the address fields are where they are edited.
    for (const NetCamEntry& cam : gOption->netCams.cams) {
        QString item = cam.name + QStringLiteral("  ") + MaskCredentials(cam.address);
        if (!cam.detect.isEmpty()) item += QStringLiteral("  + ") + MaskCredentials(cam.detect);
        List_NetCams->addItem(item);
    }
}

NetCamEntry TNetCamEditor::Entered() const {
    const QString address = Edit_Address->text().trimmed();
    // The transport and the copy mean something to RTSP only.
    const bool rtsp = IsRtspAddress(address);
    const bool copy = CheckBox_Copy->isChecked() && rtsp;
    // The detection stream stands in for the pictures of a copied stream only.
    return {Edit_Name->text().trimmed(), address, CheckBox_Udp->isChecked() && rtsp, copy,
            copy ? Edit_Detect->text().trimmed() : QString()};
}

bool TNetCamEditor::Acceptable(const NetCamEntry& cam) {
    switch (CheckNetCam(cam)) {
        case NetCamProblem::kNoName:
            Label_Status->setText(LanguageText(text::kEnterANameForTheCamera));
            return false;
        case NetCamProblem::kBadAddress:
            Label_Status->setText(LanguageText(text::kTheAddressMustBeginWithRtsp));
            return false;
        case NetCamProblem::kNone:
            return true;
    }
    return false;
}

bool TNetCamEditor::Store(const std::vector<NetCamEntry>& cams) {
    if (!gOption || !gOption->ReplaceNetCams(cams)) {
        Label_Status->setText(LanguageText(text::kTheListOfNetworkCamerasCould));
        return false;
    }
    changed_ = true;
    Label_Status->setText(LanguageText(text::kTakesEffectWhenTheSettingsWindow));
    const int row = List_NetCams->currentRow();
    FillList();
    List_NetCams->setCurrentRow(std::min(row, List_NetCams->count() - 1));
    emit camerasChanged();
    return true;
}

void TNetCamEditor::ListClick() {
    const int row = List_NetCams->currentRow();
    if (!gOption || row < 0 || size_t(row) >= gOption->netCams.cams.size()) return;
    const NetCamEntry& cam = gOption->netCams.cams[size_t(row)];
    Edit_Name->setText(cam.name);
    Edit_Address->setText(cam.address);
    CheckBox_Udp->setChecked(cam.udp);
    CheckBox_Copy->setChecked(cam.copy);
    Edit_Detect->setText(cam.detect);
}

void TNetCamEditor::AddClick() {
    const NetCamEntry cam = Entered();
    if (!gOption || !Acceptable(cam)) return;
    std::vector<NetCamEntry> cams = gOption->netCams.cams;
    cams.push_back(cam);
    if (Store(cams)) List_NetCams->setCurrentRow(List_NetCams->count() - 1);
}

void TNetCamEditor::ChangeClick() {
    const int row = List_NetCams->currentRow();
    const NetCamEntry cam = Entered();
    if (!gOption || row < 0 || size_t(row) >= gOption->netCams.cams.size() || !Acceptable(cam))
        return;
    std::vector<NetCamEntry> cams = gOption->netCams.cams;
    // Options of a later version stay with the camera.
    const QStringList other = cams[size_t(row)].otherOptions;
    cams[size_t(row)] = cam;
    cams[size_t(row)].otherOptions = other;
    Store(cams);
}

void TNetCamEditor::RemoveClick() {
    const int row = List_NetCams->currentRow();
    if (!gOption || row < 0 || size_t(row) >= gOption->netCams.cams.size()) return;
    std::vector<NetCamEntry> cams = gOption->netCams.cams;
    cams.erase(cams.begin() + row);
    Store(cams);
}

void TNetCamEditor::TryClick() {
    StopTry();
    const NetCamEntry cam = Entered();
    if (CheckNetCam(cam) == NetCamProblem::kBadAddress) {
        Acceptable(cam);
        return;
    }
    try_ = std::make_unique<StreamPreview>(cam.address, cam.udp, Panel_Try);
    Label_Status->setText(LanguageText(text::kConnecting));
    tryTimer_.start();
}

void TNetCamEditor::ShowTryStatus() {
    if (!try_) return;
    switch (try_->Poll()) {
        case StreamPreview::Status::kConnecting:
            break;
        case StreamPreview::Status::kRunning:
            Label_Status->setText(LanguageText(text::kTheCameraDeliversPictures));
            break;
        case StreamPreview::Status::kFailed:
            Label_Status->setText(LanguageText(text::kNoPictureFromThisAddress));
            StopTry();
            break;
    }
}

void TNetCamEditor::StopTry() {
    tryTimer_.stop();
    try_.reset();
}

}  // namespace trelvix
