// AlertRecorder: records every alert instead of showing it, through the alert seam.
#pragma once

#include "AlertSeam.h"

#include <utility>
#include <vector>

// Records every alert shown while it lives and answers each with button `answer`.
class AlertRecorder {
public:
    explicit AlertRecorder(int32 answer = 0)
    {
        previous = SetAlertRunner([this, answer](const AlertRecord& record) {
            alerts.push_back(record);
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
