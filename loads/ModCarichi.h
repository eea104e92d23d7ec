#pragma once
// Load analysis: computation and file formats shared by the load windows.
