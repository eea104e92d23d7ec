#pragma once
// Fixture for tests of the program's parts: besides the sandbox of TestSupport.h it
// saves the project record and the installed windows (core/Finestre.h) before each test,
// starts the test on a fresh record, and puts both back after, so no test leaves state
// for the next. Header-only: only tests that link the core include it.

#include "TestSupport.h"
#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"

namespace TestSupport {

class StatoProgramma : public Sandbox
{
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        m_prog = Prog;
        Prog = ModOrvantoSL{};
        m_installate = ImpostaFinestre(nullptr);
        ImpostaFinestre(m_installate);
    }
    void TearDown() override
    {
        ImpostaFinestre(m_installate);
        Prog = m_prog;
        Sandbox::TearDown();
    }

private:
    ModOrvantoSL m_prog;
    FinestreProgramma *m_installate = nullptr;
};

} // namespace TestSupport
