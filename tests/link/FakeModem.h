#pragma once
// A Hayes modem on a fake clock for the modem dialogue's tests: it collects what it is sent into
// command lines and answers each line after a delay by a script keyed on the line's beginning.

#include "link/ModemDialogue.h"

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kvt::testing {

class FakeModem {
public:
    struct Sent {
        int tick;
        std::string text;
    };

    int delayTicks = 2;

    // Answers to the commands beginning with `prefix`, one per command in turn; the last repeats.
    // An empty answer means silence.
    void script(const std::string& prefix, std::vector<std::string> answers)
    {
        scripts_[prefix] = {answers.begin(), answers.end()};
    }

    void write(std::span<const uint8_t> bytes, int now)
    {
        const std::string text(bytes.begin(), bytes.end());
        sent.push_back({now, text});
        for (char c : text) {
            pending_.push_back(c);
            if (pending_ == "+++") {
                // The escape is answered after its guard time, while the sender still pauses.
                scheduled_.push_back({now + 18, "OK"});
                pending_.clear();
            } else if (c == '\r') {
                pending_.pop_back();
                commandLine(pending_, now);
                pending_.clear();
            }
        }
    }

    // Answers that are due by `now`, as the bytes the modem puts on the line.
    std::string due(int now)
    {
        std::string out;
        while (!scheduled_.empty() && scheduled_.front().first <= now) {
            out += "\r\n" + scheduled_.front().second + "\r\n";
            scheduled_.pop_front();
        }
        return out;
    }

    std::vector<std::string> sentTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& s : sent)
            texts.push_back(s.text);
        return texts;
    }

    std::vector<Sent> sent;

private:
    void commandLine(const std::string& line, int now)
    {
        // The longest matching prefix answers, so "ATD" wins over "AT".
        std::deque<std::string>* answers = nullptr;
        size_t matched = 0;
        for (auto& [prefix, script] : scripts_) {
            if (line.rfind(prefix, 0) == 0 && !script.empty() && prefix.size() >= matched) {
                answers = &script;
                matched = prefix.size();
            }
        }
        if (answers == nullptr)
            return;
        const std::string answer = answers->front();
        if (answers->size() > 1)
            answers->pop_front();
        if (!answer.empty())
            scheduled_.push_back({now + delayTicks, answer});
    }

    std::map<std::string, std::deque<std::string>> scripts_;
    std::deque<std::pair<int, std::string>> scheduled_;
    std::string pending_;
};

} // namespace kvt::testing
