#pragma once

#include <QSize>
#include <QStringList>

// How many images a batch may work on at once without running the machine
// out of memory.
namespace pexiltrove::JobMemory {

// What one image may take at its peak: its decoded pixels (4 bytes each) with
// the mip levels and the decoder's working room (together about twice that),
// its file's bytes, and the canvas twice (drawing bands and the encoded file,
// at worst) — the largest of `inputs` on `canvas`. Inputs whose header cannot
// be read count as nothing: they fail before they take memory.
qint64 perJob(const QStringList& inputs, QSize canvas);

// The memory this process may still take: what the system reports available,
// within a control group's limit and the address-space limit where they are
// set; 0 when unknown.
qint64 available();

// `wanted` jobs, fewer when `perJob` of them do not fit in four fifths of
// `available`, never fewer than one. Unknown memory (0) caps nothing.
int jobsFor(int wanted, qint64 available, qint64 perJob);

}  // namespace pexiltrove::JobMemory
