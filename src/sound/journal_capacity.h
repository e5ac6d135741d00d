#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace Sound {

// The journals of the effects and of the music keep only their most recent records, so that a
// program left running for days does not grow with every sound; tests read recent records.
constexpr std::size_t JournalCapacity = 4096;

// Appends the record, dropping the oldest one when the journal is full.
template <typename Record>
void AppendToJournal(std::vector<Record>& journal, std::type_identity_t<Record> record) {
  if (journal.size() >= JournalCapacity) journal.erase(journal.begin());
  journal.push_back(std::move(record));
}

}  // namespace Sound
