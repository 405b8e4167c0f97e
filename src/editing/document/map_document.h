// MapDocument, the open map as the editor works on it: the map model, its
// undo history, the selection and the file the map belongs to. Every change
// goes through it — a step of the history, an undo or redo, a new selection,
// a map opened, saved or closed — and it announces what changed, so that the
// views (the drawing area, the HotSpot list, the URL fields, the title bar,
// the enabling of the commands) follow by listening instead of being called
// by each command in turn.
//
// Qt Core and the undo framework of Qt Gui; nothing here knows of a widget.
#pragma once

#include <QObject>
#include <QUndoStack>

#include <string>

#include "editing/map_change.h"
#include "editing/map_model.h"

class QUndoCommand;

namespace quorvel {

class MapDocument : public QObject {
    Q_OBJECT
public:
    explicit MapDocument(QObject* parent = nullptr);
    ~MapDocument() override;

    // The model itself. Gestures change it as they go (feedback that joins
    // the history only when the gesture ends); whoever changes it outside a
    // step announces the change afterwards.
    MapModel& Model() { return model_; }
    const MapModel& Model() const { return model_; }
    const QUndoStack& History() const { return history_; }
    QUndoStack& History() { return history_; }

    // ---- Changes through the history ----
    // A step not yet made is made and joins the history; the document owns it.
    void Push(QUndoCommand* step);
    // A change a tool or an Edit command has made already joins the history.
    void Record(const MapChange& change);
    void Undo();
    void Redo();
    // A map begins (New, Open, Close): no history.
    void StartHistory();
    // After a save: the state the map is in now is the saved one.
    void MarkSaved();

    // ---- The selection ----
    const HotSpotSelection& Selection() const { return model_.SelectedHotSpot; }
    // One HotSpot alone (kNoSelection: none).
    void Select(int index);
    void SetSelection(const HotSpotSelection& selection);
    void SelectAll();
    void Deselect();

    // ---- Announcements of changes made to the model outside a step ----
    // Entries first..last (inclusive, in the table as it is now or as it was)
    // may differ; the table may have grown or shrunk from `first` on.
    void AnnounceHotSpots(int first, int last);
    void AnnounceAllHotSpots();
    // The whole map is another one (opened, new, closed, a picture under it).
    void AnnounceWholeMap();
    // The file, type, name or encoding of the map, or its open/untitled state.
    void AnnounceFile();
    void AnnounceSelection();
    void AnnounceDefaultUrl();

signals:
    // Entries first..last may have changed; rows from `first` on may have
    // come or gone when the count changed.
    void hotSpotsChanged(int first, int last);
    void selectionChanged();
    void defaultUrlChanged();
    // The history's clean state: false once the map differs from the saved one.
    void cleanChanged(bool clean);
    void fileChanged();
    // The end of one change's announcements: a view that redraws as a whole
    // (the drawing area) does it once here rather than at each signal.
    void announced();

private:
    // Runs a change of the history and announces what the step reaches.
    // `rowsBefore`: the table's count before the change, for a change made
    // already (-1: the count now, before the step runs).
    template <typename Change>
    void Announced(const QUndoCommand* step, Change change, int rowsBefore = -1);
    void PushStep(QUndoCommand* step, int rowsBefore);

    MapModel model_;
    QUndoStack history_;
};

}  // namespace quorvel
