#pragma once

#include "app/WindowSet.h"
#include "members/Tiratori.h"
#include "support/WindowSetFixture.h"

#include <QObject>
#include <QtTest>

#include <memory>

// The base of the test classes that work the member card: each case runs a
// program of its own, with the card open and active, and ends it afterwards.
class MemberCardCases : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<WindowSetFixture> m_program;
    TfrmTiratori* card = nullptr;

private Q_SLOTS:
    void init()
    {
        m_program = std::make_unique<WindowSetFixture>();
        card = frmTiratori();
        QVERIFY(WindowSetFixture::open(card));
    }

    void cleanup()
    {
        m_program.reset();
    }
};
