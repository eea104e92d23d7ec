// The scripted prompts the tests install: answers given in order, the cancelling answer
// when none is scripted, messages, beeps and file names recorded.
#include <gtest/gtest.h>

#include "TestSupport.h"

using PromptsTest = TestSupport::Sandbox;

TEST_F(PromptsTest, ScriptedAnswersAndRecordedMessages)
{
    prompts.rispondi(Risposta::Si);
    EXPECT_EQ(MsgBox("Salvare?", Pulsanti::SiNoAnnulla, Icona::Domanda, "Orvanto"), Risposta::Si);
    // Unscripted: a question gets its cancelling answer, a plain message Ok.
    EXPECT_EQ(MsgBox("Ancora?", Pulsanti::SiNoAnnulla), Risposta::Annulla);
    EXPECT_EQ(MsgBox("Fatto"), Risposta::Ok);
    Beep();
    ASSERT_EQ(prompts.messaggi.size(), 3);
    EXPECT_EQ(prompts.messaggi[0].titolo, "Orvanto");
    EXPECT_EQ(prompts.ultimoTesto(), "Fatto");
    EXPECT_EQ(prompts.beeps, 1);
    prompts.nomeFile("/tmp/a.ORX");
    EXPECT_EQ(Prompts::instance().fileApri("Apri", "", ""), "/tmp/a.ORX");
    EXPECT_EQ(Prompts::instance().fileApri("Apri", "", ""), "");
}
