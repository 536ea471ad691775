// A stamp is a file's size, times and inode as a text. While it stays the same the file need not be
// read again, provided that no write can have gone unnoticed: file times advance in ticks, and a
// write in the tick of the last change leaves them as they were. An empty stamp proves nothing.
#pragma once

#include "platform/localcore/store/Descriptor.h"

namespace localcore {

std::string stampOf(const struct stat& status);

// The stamp of a file that is about to be read. Waits for the tick of its last change to pass,
// which takes a few milliseconds at most.
std::string stampBeforeReading(const Descriptor& file);

// Dates a file that was just written back by a tick, so that any later write shows.
timespec backdate(const Descriptor& file);

// The stamp of such a file, once it is in its place.
std::string stampAfterWriting(const Descriptor& file, timespec backdatedTo);

}  // namespace localcore
