#pragma once

#include "blocs/routine-page.state.h"

#include <QFuture>

#include <deque>
#include <string>
#include <vector>

namespace movara::test_support {

/// The page's dialogs, answered by pressing the button with the next text in `presses` ("" dismisses), and
/// its navigator as a list of route names. Base: the page interface it stands in for.
template <typename Base = IRoutinePageUi> class FakePageUiOf : public Base {
public:
    std::deque<std::string> presses;
    std::vector<PageDialog> dialogs;
    std::vector<std::string> errors;
    std::vector<std::string> routes{"RoutineRoute"};
    std::vector<std::string> spinners;
    int openSpinners = 0;
    int noConnectionMessages = 0;

    QFuture<std::optional<int>> showDialog(const PageDialog &dialog) override
    {
        dialogs.push_back(dialog);
        std::optional<int> answer;
        const std::string press = presses.empty() ? "" : presses.front();
        if (!presses.empty())
            presses.pop_front();
        for (const auto &action : dialog.actions)
            if (action.text == press)
                answer = action.value;
        return QtFuture::makeReadyFuture(answer);
    }
    void showErrorDialog(const std::string &error, const std::string &) override { errors.push_back(error); }
    void showNoConnectionMessage() override { ++noConnectionMessages; }
    int showSpinner(const std::string &message) override
    {
        spinners.push_back(message);
        ++openSpinners;
        return static_cast<int>(spinners.size());
    }
    void closeSpinner(int) override { --openSpinners; }
    void push(const std::string &routeName) override { routes.push_back(routeName); }
    void replaceStack(const std::vector<std::string> &routeNames) override { routes = routeNames; }
    void closeTop() override
    {
        if (!routes.empty())
            routes.pop_back();
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (const auto &dialog : dialogs)
            out.push_back(dialog.title);
        return out;
    }
};

using FakePageUi = FakePageUiOf<>;

} // namespace movara::test_support
