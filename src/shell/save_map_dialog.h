// The Save Map As dialog: a file chooser of its own (file name box, file list,
// folder list, drive list, file type list) with the map type.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace quorvel {

class SaveMapDialog : public QDialog {
    Q_OBJECT

public:
    // The map type choices of the radio group, by index. The SVG map is an
    // output only, never the map's own format.
    enum MapTypeIndex { kNcsa = 0, kCern = 1, kHtml = 2, kSvg = 3 };

    explicit SaveMapDialog(QWidget* parent = nullptr);

    // In: the name shown in the file name box. Out: the chosen file, a full path.
    std::string SaveFileName;
    // Out: 1 NCSA, 2 CERN, 3 HTML, 4 the SVG map.
    int SaveMapType = 1;

    // The caller's preset of the radio group (kNcsa, kCern, kHtml or kSvg).
    void SetMapTypeIndex(int index);
    // Whether the SVG map may be chosen: Save Map As exports it, Save Map must
    // save the map itself.
    void AllowSvg(bool allowed);
    int MapTypeIndex() const;

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute();

    // The folder that the folder list shows.
    QString Folder() const { return folder_; }
    // Moves the folder list to `path`, which becomes the current directory.
    void SetFolder(const QString& path);

    QLabel* fileNameLabel = nullptr;
    QLineEdit* fileNameField = nullptr;
    QListWidget* fileList = nullptr;
    QLabel* foldersLabel = nullptr;
    QLabel* folderLabel = nullptr;
    QListWidget* folderList = nullptr;
    QLabel* drivesLabel = nullptr;
    QComboBox* driveList = nullptr;
    QLabel* fileTypeLabel = nullptr;
    QComboBox* fileTypeList = nullptr;
    QGroupBox* mapTypeGroup = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* helpButton = nullptr;

private slots:
    void onOk();
    void onFileDoubleClicked(QListWidgetItem* item);
    void onFileTypeChosen(int index);
    void onHelp();
    void onFileSelectionChanged();
    void onFolderChosen(QListWidgetItem* item);
    void onDriveChosen(int index);

private:
    void BuildControls();
    void LayOutControls();
    void ConnectHandlers();
    void FillDrives();
    void FillFolders();
    void FillFiles();
    void SetMask(const QString& mask);
    void PutPresetName();
    void Refresh();

    // Asks the overwrite question when it is due; false when the user said No.
    bool MayWrite(const QString& path);
    void KeepOpen();
    // An error box with the reason, then the focus back on the name box.
    void Refuse(const QString& why);
    void ApplyPattern(const QString& typed);

    QButtonGroup* types_ = nullptr;
    QRadioButton* typeButtons_[4] = {};
    QString folder_;
    QString mask_;
};

}  // namespace quorvel
