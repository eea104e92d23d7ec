#pragma once
// The "Controlla gli Aggiornamenti..." command: asks the update service for the latest
// version, compares it with the running one and offers the download page.

// Runs the whole check (the menu command's handler). Waits for the service at most the
// time limit, then reports; every failure ends in a message, never in a wait without end.
void ControllaAggiornamenti();

// Longest wait for the service's answer, in milliseconds (tests shorten it).
void ImpostaTempoLimiteAggiornamenti(int millisecondi);
int TempoLimiteAggiornamenti();
