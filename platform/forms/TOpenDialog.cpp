#include "platform/forms/TOpenDialog.h"

#include <QFileDialog>

namespace platform::forms {

namespace {
OpenDialogHook &hook()
{
    static OpenDialogHook h;
    return h;
}
} // namespace

TOpenDialog::TOpenDialog(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

bool TOpenDialog::Execute()
{
    if (hook()) {
        const std::optional<QString> answer = hook()(*this);
        if (!answer)
            return false;
        fileName_ = *answer;
        return true;
    }

    // The toolkit's file dialog never changes the program's current folder: ofNoChangeDir holds.
    QFileDialog dialog(qobject_cast<QWidget *>(parent()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setNameFilters(nameFiltersFromFilter(filter_));
    // The type list shows each entry's description alone ("qcm"), as the filter words it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDirectory(initialDir_);
    // A full name takes the dialog to its own folder, with the name in the name box.
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    const bool sizing = options_.testFlag(ofEnableSizing);
    dialog.setSizeGripEnabled(sizing);
    if (!sizing)
        dialog.setFixedSize(dialog.sizeHint());

    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    fileName_ = chosen.first();
    return true;
}

QStringList nameFiltersFromFilter(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = p.trimmed();
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

void setOpenDialogHook(OpenDialogHook h) { hook() = std::move(h); }

} // namespace platform::forms
