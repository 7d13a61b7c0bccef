#include "platform/SaveQueue.h"

#include <algorithm>

namespace {

bool IsEarlier(const SaveQueue::File& file, long long turn) {
    return file.turn < turn;
}

auto Named(const std::string& name) {
    return [&name](const SaveQueue::File& file) { return file.name == name; };
}

}  // namespace

void SaveQueue::Put(const std::string& name, std::string_view bytes, bool isLast) {
    if (isLast) Take(name);
    const auto file = std::find_if(files.begin(), files.end(), Named(name));
    if (file != files.end()) {
        file->bytes = bytes;
        return;
    }
    // Whatever went before was put back to turns that it had been given, so none comes after this one.
    files.push_back({name, std::string(bytes), nextTurn++});
    if (files.size() == 1) problem = SaveProblem::None;
}

std::optional<SaveQueue::File> SaveQueue::Take(const std::string& name) {
    const auto file = std::find_if(files.begin(), files.end(), Named(name));
    if (file == files.end()) return std::nullopt;
    File taken = std::move(*file);
    files.erase(file);
    return taken;
}

void SaveQueue::PutBack(File file) {
    // The problem stays: the file waits again because a write of its own has just failed.
    Take(file.name);
    files.insert(std::lower_bound(files.begin(), files.end(), file.turn, IsEarlier), std::move(file));
}

const SaveQueue::File* SaveQueue::Find(const std::string& name) const {
    const auto file = std::find_if(files.begin(), files.end(), Named(name));
    return file == files.end() ? nullptr : &*file;
}

const SaveQueue::File* SaveQueue::Front() const {
    return files.empty() ? nullptr : &files.front();
}

void SaveQueue::PopFront() {
    if (!files.empty()) files.erase(files.begin());
}
