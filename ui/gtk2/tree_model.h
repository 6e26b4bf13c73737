#pragma once

// A GtkTreeModel that reads its rows from our own components instead of holding copies.

#include <gtk/gtk.h>

namespace kavrino::ui::gtk2 {

/// What the model reads. A row is a handle that is never nullptr; nullptr as a parent is the
/// top level. The answers must stay those the view was last told until it is told a change.
class ModelSource {
 public:
  virtual ~ModelSource() = default;
  virtual int Columns() const = 0;
  virtual GType ColumnType(int column) const = 0;
  virtual int ChildCount(void* parent) const = 0;
  /// The child at n, or nullptr.
  virtual void* Child(void* parent, int n) const = 0;
  virtual void* Parent(void* row) const = 0;
  virtual int Index(void* row) const = 0;
  /// Whether the row shows an expander (it may have no children yet).
  virtual bool HasChildren(void* row) const = 0;
  /// Sets the value, already initialised to the column's type.
  virtual void Value(void* row, int column, GValue* value) const = 0;
};

/// A new model over the source (the caller owns the reference); list_only for a flat list.
GtkTreeModel* NewModel(const ModelSource& source, bool listOnly);
/// The model answers as an empty one from now on.
void DetachModel(GtkTreeModel* model);

/// The row of an iterator of the model, or nullptr.
void* RowOf(GtkTreeModel* model, GtkTreeIter* iter);
/// An iterator and a path of a row (nullptr: the top level; the caller frees the path).
GtkTreeIter IterOf(GtkTreeModel* model, void* row);
GtkTreePath* PathOf(GtkTreeModel* model, void* row);

/// The signals, emitted after the source changed.
void EmitInserted(GtkTreeModel* model, void* row);
void EmitDeleted(GtkTreeModel* model, void* parent, int index);
void EmitChanged(GtkTreeModel* model, void* row);
void EmitHasChildToggled(GtkTreeModel* model, void* row);

}  // namespace kavrino::ui::gtk2
