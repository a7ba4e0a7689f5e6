#pragma once
// A 16-bit PCM WAV writer.

#include <string>
#include <vector>

// Samples in -1..1, interleaved when there are two channels; rounded, never wrapped.
bool write_wav(const std::string& path, const std::vector<float>& samples, int channels,
               int rate);
