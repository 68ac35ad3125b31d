#include "ui/runs/undotexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("UndoTexts", text);
}

QString countText(const RunHeader& run)
{
    return QLocale().toString(run.files);
}

} // namespace

QString UndoMenuCaption(const RunHeader& run)
{
    if (run.kind == u"tag")
        return tr("Undo Tagging of %1 Files").arg(countText(run));
    if (run.kind == u"rename")
        return tr("Undo Renaming of %1 Files").arg(countText(run));
    if (run.kind == u"edit")
        return tr("Undo Edits of %1 Files").arg(countText(run));
    return tr("Undo the Undo of %1 Files").arg(countText(run));
}

QString UndoQuestion(const RunHeader& run)
{
    if (run.kind == u"tag")
        return tr("Undo the tagging of %1 files?").arg(countText(run));
    if (run.kind == u"rename")
        return tr("Undo the renaming of %1 files?").arg(countText(run));
    if (run.kind == u"edit")
        return tr("Undo the edits of %1 files?").arg(countText(run));
    return tr("Undo the undo of %1 files?").arg(countText(run));
}

QString RunKindText(const QString& kind)
{
    if (kind == u"tag")
        return tr("Tagging");
    if (kind == u"rename")
        return tr("Renaming");
    if (kind == u"edit")
        return tr("Edits");
    if (kind == u"undo")
        return tr("Undo");
    return kind;
}
