#pragma once
// The figures, one function each; every one measures `setup.runs` runs.
#include "bench/BenchSession.h"

// The tool's transactions against the bare loop on the same line (LineFigures.cpp), per frame.
stFigure StatusRoundTripFigure(const stBenchSetup& setup);
stFigure HandshakeFrameFigure(const stBenchSetup& setup);
stFigure ImageBlockFigure(const stBenchSetup& setup);
stFigure WebDataFrameFigure(const stBenchSetup& setup);
// The whole update against the bare loop (UpdateFigure.cpp).
stFigure WholeUpdateFigure(const stBenchSetup& setup);
// The wizard's start until its first page, with 8 MiB of payloads against empty ones
// (StartupFigure.cpp).
stFigure StartupFigure(const stBenchSetup& setup);
// The peak resident size of a whole update with payloads four times the samples against the
// samples (MemoryFigure.cpp).
stFigure PeakMemoryFigure(const stBenchSetup& setup);
