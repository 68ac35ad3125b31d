#pragma once

#include "ui/filelist/listprompter.h"
#include "ui/dialogs/prompter.h"

/// Lets the file list ask its questions through the window's prompter.
class ListPrompterAdapter : public ListPrompter {
public:
    explicit ListPrompterAdapter(Prompter& prompter) : m_prompter(prompter) {}
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override
    {
        return m_prompter.askYesNo(parent, title, text);
    }

private:
    Prompter& m_prompter;
};
