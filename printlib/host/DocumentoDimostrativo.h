#pragma once
// The demonstration document of the host: pages that use every command kind the library
// draws.

class clsModStampa;

// Records the document on `cls` (record mode on) and ends it.
void RegistraDocumentoDimostrativo(clsModStampa &cls);
