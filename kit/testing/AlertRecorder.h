// AlertRecorder: records every alert instead of showing it, through the alert seam.
#pragma once

#include "AlertSeam.h"

#include <functional>
#include <utility>
#include <vector>

// Records every alert shown while it lives and answers each with button `answer`; whileOpen,
// if given, runs while the alert is open (before it is answered).
class AlertRecorder {
public:
    explicit AlertRecorder(int32 answer = 0, std::function<void(const AlertRecord&)> whileOpen = {})
    {
        previous = SetAlertRunner([this, answer, whileOpen = std::move(whileOpen)](const AlertRecord& record) {
            alerts.push_back(record);
            if (whileOpen)
                whileOpen(record);
            return answer;
        });
    }
    ~AlertRecorder() { SetAlertRunner(std::move(previous)); }
    AlertRecorder(const AlertRecorder&) = delete;
    AlertRecorder& operator=(const AlertRecorder&) = delete;

    std::vector<AlertRecord> alerts;

private:
    AlertRunner previous;
};
