#pragma once
// The "Controlla gli Aggiornamenti..." command: asks the update service for the latest
// version, compares it with the running one and offers the download page.

// Longest wait for the service's answer, in milliseconds.
constexpr int TempoLimiteAggiornamentiMs = 15000;

// Runs the whole check (the menu command's handler). Waits for the service at most
// `tempoLimiteMs`, then reports; every failure ends in a message, never in a wait
// without end.
void ControllaAggiornamenti(int tempoLimiteMs = TempoLimiteAggiornamentiMs);
