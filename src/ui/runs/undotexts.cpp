/*
 * Turns a kept run's header into the undo menu caption and the confirmation question, and a stored
 * kind word into a display name, all translated in one context with the file count formatted for
 * the locale.
 */
#include "ui/runs/undotexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts' translation context.
struct UndoTexts {
    Q_DECLARE_TR_FUNCTIONS(UndoTexts)
};

QString countText(const RunHeader& run)
{
    // Uses the default locale's digit grouping, so 1234 files read as "1,234" under an English
    // locale.
    return QLocale().toString(run.files);
}

} // namespace

QString UndoMenuCaption(const RunHeader& run)
{
    if (run.kind == u"tag")
        return UndoTexts::tr("Undo Tagging of %1 Files").arg(countText(run));
    if (run.kind == u"rename")
        return UndoTexts::tr("Undo Renaming of %1 Files").arg(countText(run));
    if (run.kind == u"edit")
        return UndoTexts::tr("Undo Edits of %1 Files").arg(countText(run));
    // Any kind other than tag, rename or edit gets the undo-of-an-undo wording, unknown kinds
    // included.
    return UndoTexts::tr("Undo the Undo of %1 Files").arg(countText(run));
}

QString UndoQuestion(const RunHeader& run)
{
    if (run.kind == u"tag")
        return UndoTexts::tr("Undo the tagging of %1 files?").arg(countText(run));
    if (run.kind == u"rename")
        return UndoTexts::tr("Undo the renaming of %1 files?").arg(countText(run));
    if (run.kind == u"edit")
        return UndoTexts::tr("Undo the edits of %1 files?").arg(countText(run));
    return UndoTexts::tr("Undo the undo of %1 files?").arg(countText(run));
}

QString RunKindText(const QString& kind)
{
    if (kind == u"tag")
        return UndoTexts::tr("Tagging");
    if (kind == u"rename")
        return UndoTexts::tr("Renaming");
    if (kind == u"edit")
        return UndoTexts::tr("Edits");
    if (kind == u"undo")
        return UndoTexts::tr("Undo");
    // An unknown kind is shown as stored, untranslated.
    return kind;
}
