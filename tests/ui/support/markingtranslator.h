#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

/// A translation that answers every lookup with its context and source text
/// in guillemets ("‹TagPanel|Go›"), so a test sees which shown texts went
/// through the translation and under which context. Installed for its
/// lifetime; build the widgets while it is.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return u'‹' + QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText) + u'›';
    }
    bool isEmpty() const override { return false; }

    /// What a text looks up to in `context`.
    static QString marked(const char* context, const QString& english)
    {
        return u'‹' + QString::fromUtf8(context) + u'|' + english + u'›';
    }
    /// Whether a shown text came from this translation (wholly or, for a
    /// text with an inserted value, its frame).
    static bool isMarked(const QString& text) { return text.startsWith(u'‹') && text.endsWith(u'›'); }
};
