#pragma once
// Calculation report: chapter writers.
