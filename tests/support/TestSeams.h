#pragma once

// Answers the program's message boxes, dialogs and desktop hand-overs in tests,
// and points it at a temporary program folder. Each helper restores the real
// behaviour when it goes out of scope.

#include "shell/FileDialogs.h"
#include "shell/Messages.h"
#include "shell/Misc.h"
#include "shell/Modal.h"
#include "shell/Printing.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QWidget>
#include <QtTest>

#include <functional>

struct MessageRecorder {
    QList<QPair<MessageKind, QString>> shown;
    bool confirmAnswer = true;

    MessageRecorder()
    {
        setMessageHandler([this](MessageKind kind, const QString& text) {
            shown.append({kind, text});
            return confirmAnswer;
        });
    }
    ~MessageRecorder() { setMessageHandler({}); }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().second; }
    MessageKind lastKind() const { return shown.last().first; }
};

// Answers whether the program folder can be written, and records the
// folders asked about.
struct FolderWritableAnswer {
    QStringList asked;
    bool writable;
    explicit FolderWritableAnswer(bool answer) : writable(answer)
    {
        setFolderWritableCheck([this](const QString& folder) {
            asked.append(folder);
            return writable;
        });
    }
    ~FolderWritableAnswer() { setFolderWritableCheck({}); }
};

struct ModalAnswerer {
    explicit ModalAnswerer(std::function<int(QDialog*)> operate) { setModalHandler(std::move(operate)); }
    ~ModalAnswerer() { setModalHandler({}); }
};

// Answers the open and save file dialogs with `answer` ("" cancels) and
// records what each asked.
struct FileDialogAnswer {
    QList<FileDialogRequest> asked;
    QString answer;
    FileDialogAnswer()
    {
        setFileDialogHandler([this](const FileDialogRequest& request) {
            asked.append(request);
            return answer;
        });
    }
    ~FileDialogAnswer() { setFileDialogHandler({}); }
};

// Answers the print dialog with a PDF file (an empty path cancels) and the
// pages and copies chosen, and records the names of the documents printed.
// `whileOpen` runs while the dialog would be on screen.
struct PrintAnswer {
    QStringList documents;
    QString pdf;
    PageSelection selection;
    std::function<void()> whileOpen;
    explicit PrintAnswer(QString path, PageSelection chosen = {}) : pdf(std::move(path)), selection(std::move(chosen))
    {
        setPrintHandler([this](const QString& document) {
            documents.append(document);
            if (whileOpen)
                whileOpen();
            return PrintRequest(pdf, selection);
        });
    }
    ~PrintAnswer() { setPrintHandler({}); }
};

struct OpenRecorder {
    QStringList opened;
    OpenRecorder()
    {
        setOpenHandler([this](const QString& target) { opened.append(target); });
    }
    ~OpenRecorder() { setOpenHandler({}); }
};

// The top-level windows on screen, to check which screen a step left showing.
inline QList<QWidget*> visibleWindows()
{
    QList<QWidget*> visible;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible.append(w);
    }
    return visible;
}
