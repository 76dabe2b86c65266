#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform::forms {

// The file-open dialog of a window definition: its filter ("description|pattern"), the folder
// it starts in, the name chosen last and its options.
class TOpenDialog : public QObject {
    Q_OBJECT
public:
    enum Option { ofHideReadOnly = 0x1, ofNoChangeDir = 0x2, ofEnableSizing = 0x4 };
    Q_DECLARE_FLAGS(Options, Option)

    TOpenDialog(const QString &name, QObject *parent);

    QString filter() const { return filter_; }
    void setFilter(const QString &filter) { filter_ = filter; }
    QString initialDir() const { return initialDir_; }
    void setInitialDir(const QString &dir) { initialDir_ = dir; }
    QString fileName() const { return fileName_; }
    void setFileName(const QString &name) { fileName_ = name; }
    Options options() const { return options_; }
    void setOptions(Options o) { options_ = o; }

    // Shows the toolkit's own (non-native) dialog, modal over the window that owns this one; its
    // type list names each entry by its description only.
    // It accepts a typed name of a file that does not exist and adds no extension. The first
    // time it opens in the initial folder; once a name has been chosen it opens on that name
    // again, in its folder. Confirmed: fileName() becomes the chosen name and the result is true.
    // Cancelled: fileName() keeps the name chosen last and the result is false. The program's
    // current folder is the same afterwards (ofNoChangeDir); ofEnableSizing lets it be resized.
    bool Execute();

private:
    QString filter_;
    QString initialDir_;
    QString fileName_;
    Options options_;
};

// The toolkit's form of a filter: "qcm|*.qcm" gives {"qcm (*.qcm)"}; patterns of one entry are
// separated by ';' ("Images|*.bmp;*.jpg" gives "Images (*.bmp *.jpg)").
QStringList nameFiltersFromFilter(const QString &filter);

// Seam for tests: while a hook is set, Execute() asks it instead of showing the dialog. It gets
// the dialog as it would open and answers the chosen name, or nothing for a cancel.
using OpenDialogHook = std::function<std::optional<QString>(const TOpenDialog &dialog)>;
void setOpenDialogHook(OpenDialogHook hook);

} // namespace platform::forms

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::forms::TOpenDialog::Options)
