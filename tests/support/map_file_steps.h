// Steps that drive the map file dialogs as a user would, for ModalScript: the
// Save Map As dialog (name typed, type chosen, OK), the map list (a new name
// typed or a map picked) and the Open Map dialog (name typed, Enter); with the
// byte-exact file helpers and a text of the HotSpots as the formats carry them.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editing/map_model.h"
#include "shell/map_list_dialog.h"
#include "shell/open_map_dialog.h"
#include "shell/save_map_dialog.h"
#include "support/example_map.h"
#include "support/modal_script.h"

namespace quorvel::testing {

inline std::string ReadBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline QRadioButton* TypeButton(SaveMapDialog* d, int index) { return d->mapTypeGroup->findChildren<QRadioButton*>().at(index); }

// Typing goes to the file name box as the user's focus is there; a box without
// the focus would take the name of a file still selected in the list back.
inline void TypeIntoOpenDialog(QFileDialog* d, const QString& name) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// HotSpots compared by what the formats carry: kind, URL, the values in use.
inline std::string Describe(const MapModel& doc) {
    std::string text;
    for (const HotSpot& h : doc.HotSpots) {
        text += std::string(1, static_cast<char>(h.Kind)) + " " + h.URL;
        const std::size_t count = h.Kind == HotSpotKind::Polygon ? static_cast<std::size_t>(h.LastCoord + 1) : 4;
        for (std::size_t i = 0; i < count; ++i) text += " " + std::to_string(h.Value(i));
        text += "\n";
    }
    return text;
}

// Save dialog steps: the name typed, the type chosen, OK pressed.
inline void SaveAs(ModalScript& script, const QString& name, int typeIndex) {
    script.On<SaveMapDialog>("save dialog", [name, typeIndex](SaveMapDialog* d) {
        QTest::mouseClick(TypeButton(d, typeIndex), Qt::LeftButton);
        d->fileNameField->selectAll();
        QTest::keyClicks(d->fileNameField, name);
        d->okButton->click();
    });
}

// The Save Map As dialog cancelled as it opens, with its preset name and map
// type noted.
inline void CancelSaveNotingPreset(ModalScript& script, QString& presetName, int& presetType) {
    script.On<SaveMapDialog>("save dialog as it opens", [&presetName, &presetType](SaveMapDialog* d) {
        presetName = d->fileNameField->text();
        presetType = d->MapTypeIndex();
        d->cancelButton->click();
    });
}

// The worked example as a format reads it back: CERN and HTML keep only the
// circle's radius, so its point comes back to the right of the centre.
inline MapModel ExampleMapReadBack(bool circleAsRadius) {
    MapModel expected = ExampleMap();
    if (circleAsRadius) {
        expected.HotSpots[1].SetValue(2, 205);
        expected.HotSpots[1].SetValue(3, 150);
    }
    return expected;
}

inline void NewMapName(ModalScript& script, const QString& name) {
    script.On<MapListDialog>("map list", [name](MapListDialog* d) {
        QTest::mouseClick(d->newMapChoice, Qt::LeftButton);
        QTest::keyClicks(d->mapNameField, name);
        d->okButton->click();
    });
}

inline void PickMap(ModalScript& script, const QString& name, QStringList* listed = nullptr,
                    QString* caption = nullptr) {
    script.On<MapListDialog>("map list", [=](MapListDialog* d) {
        if (listed) {
            for (int i = 0; i < d->mapList->count(); ++i) *listed << d->mapList->item(i)->text();
        }
        if (caption) *caption = d->windowTitle();
        ClickItem(d->mapList, FindItem(d->mapList, name));
        d->okButton->click();
    });
}

inline void CancelMapList(ModalScript& script) {
    script.On<MapListDialog>("map list", [](MapListDialog* d) { d->cancelButton->click(); });
}

// The Open Map dialog: the file's name typed, Enter pressed.
inline void OpenFile(ModalScript& script, const QString& name) {
    script.On<OpenMapDialog>("open dialog", [name](OpenMapDialog* d) { TypeIntoOpenDialog(d, name); });
}

inline void ExpectScriptDone(const ModalScript& script) {
    EXPECT_TRUE(script.AllStepsRan()) << script.Report();
    EXPECT_TRUE(script.Failures().empty()) << script.Report();
}

}  // namespace quorvel::testing
