/*
 * Runs GET and POST requests against a scripted server and checks what reaches the callbacks, the
 * log and the server. GETs go one at a time, while POSTs may overlap. Replies are delivered as
 * frames run, so a test starts its requests and then calls Outcomes, which runs some frames and
 * hands over what the callbacks noted. The last test mixes replies with the end of the object that
 * asked for them.
 */
#include <algorithm>

#include "framework/Kelvo_Behaviour.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_WWW.h"
#include "framework/Kelvo_WWWPost.h"
#include "support/AppTest.h"
#include "support/TestServer.h"

using namespace testing;

namespace {

class HttpClients : public AppTest {
protected:
    HttpClients() { LaunchIn("English"); }

    ReplyAction Note(const std::string& kind) {
        return [this, kind](const std::string& text) { outcomes.push_back(kind + ": " + text); };
    }
    void Get(const std::string& url, float timeoutSecond = 10) {
        Kelvo_WWW::GetServerResponceAsync(url, timeoutSecond, Note("success"), Note("error"));
    }
    void Post(const std::string& url, const Http::Form& form, int timeoutSecond = 10) {
        Kelvo_WWWPost::GetServerResponceAsync(url, form, timeoutSecond, Note("success"), Note("error"));
    }
    std::vector<std::string> Outcomes() {
        RunFrames(3);
        // Taking the list empties it, so each expectation sees just what came since the last one.
        return std::exchange(outcomes, {});
    }

    ScriptedServer server;
    std::vector<std::string> outcomes;
};

TEST_F(HttpClients, GetGivesTheBodyAsText) {
    // Invalid UTF-8 is replaced: the lone byte 0xff and the cut-off sequence e3 81 become one
    // U+FFFD each. An empty body is a success too.
    const std::pair<std::string, std::string> cases[] = {
        {"こんにちは", "こんにちは"}, {"", ""}, {"a\xff-\xe3\x81", "a\uFFFD-\uFFFD"}};
    for (const auto& [body, text] : cases) {
        Get(server.On("/text", {.body = body}) + "?a=1");
        EXPECT_THAT(Outcomes(), ElementsAre("success: " + text));
    }
    EXPECT_THAT(server.Requests(), Each(FieldsAre("GET", "/text?a=1", "Android", IsEmpty())));
}

TEST_F(HttpClients, AFailedGetIsDescribedToTheCallerAlone) {
    // The launch may have logged something; this leaves the log empty, so that the last line
    // speaks of the GETs alone.
    TakeInfos();
    Get(server.On("/broken", {.status = 500}));
    EXPECT_THAT(Outcomes(), ElementsAre(ContainsRegex("^error: .*status 500")));
    // The second limit is a tenth of a millisecond. It would be 0 in whole milliseconds, and must
    // still time out.
    for (const float timeoutSecond : {0.05f, 0.0001f}) {
        Get(server.On("/slow", {.isSilent = true}), timeoutSecond);
        EXPECT_THAT(Outcomes(), ElementsAre(ContainsRegex("^error: .*(timed out|[Tt]imeout)")));
    }
    EXPECT_THAT(TakeInfos(), IsEmpty());
}

TEST_F(HttpClients, ASecondGetIsRefusedWhileTheFirstRuns) {
    // Slow enough to be still running when the second is tested, however the threads are scheduled.
    Get(server.On("/first", {.isSilent = true}), 1);
    // This request is dropped: neither of its callbacks runs, and the server's /second does not
    // turn up in the outcomes. The errors are logged in the frames that follow, not within the
    // call.
    Get(server.On("/second", {}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(Outcomes(), ElementsAre(HasSubstr("/first")));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("API 通信が並列で行われようとしています。設計を見直してください",
                            "Kelvo_WWW Internet connection is not permission Simultaneous connection"));
}

TEST_F(HttpClients, TheNextGetIsAdmittedHoweverTheLastEnded) {
    const std::string url = server.On("/ok", {.body = "ok"});
    // Three endings are tried one after another: success and failure without callbacks, then a
    // callback that throws. Each must leave the way free for the next GET.
    Kelvo_WWW::GetServerResponceAsync(url);
    RunFrames(3);
    Kelvo_WWW::GetServerResponceAsync(server.Origin() + "/missing");
    RunFrames(3);
    Kelvo_WWW::GetServerResponceAsync(url, 10, [&](const std::string&) {
        // The next GET starts from within the callback, so the first must count as finished before
        // its callback is called. The exception thrown afterwards is logged and does not stop the
        // new request.
        Get(url);
        throw std::runtime_error("from the callback");
    });
    RunFrames(3);
    EXPECT_THAT(Outcomes(), ElementsAre("success: ok"));
    EXPECT_THAT(TakeErrors(), ElementsAre("from the callback"));
}

TEST_F(HttpClients, PostsRunSideBySideAndKeepTheOrderOfTheirParts) {
    // The names are not in alphabetical order, so a form that sorted them would be noticed. A line
    // break and an empty value must arrive unchanged as well.
    const Http::Form form = {{"z", "一\n二"}, {"a", ""}, {"m", "3"}};
    Post(server.On("/one", {.body = "1"}), form);
    Post(server.On("/two", {.body = "2"}), {});
    // Both run at once, and either may finish first.
    EXPECT_THAT(Outcomes(), UnorderedElementsAre("success: 1", "success: 2"));
    EXPECT_THAT(server.Requests(), UnorderedElementsAre(FieldsAre("POST", "/one", _, form),
                                                        FieldsAre("POST", "/two", _, IsEmpty())));
}

TEST_F(HttpClients, AFailedPostIsLoggedAndReported) {
    TakeInfos();
    Post(server.On("/refused", {.status = 400}), {{"a", "b"}});
    Post(server.On("/slow", {.isSilent = true}), {{"a", "b"}}, 1);
    // Without callbacks a failure is still logged, which makes three log entries for two outcomes.
    Kelvo_WWWPost::GetServerResponceAsync(server.Origin() + "/missing", {{"a", "b"}});
    EXPECT_THAT(Outcomes(), UnorderedElementsAre(ContainsRegex("^error: .*status 400"),
                                                 ContainsRegex("^error: .*timed out")));
    EXPECT_THAT(TakeInfos(), UnorderedElementsAre(HasSubstr("status 400"), HasSubstr("timed out"),
                                                  HasSubstr("status 404")));
}

// The sanitizers are the judge of memory; the callbacks run in every order, and reach only a living asker.
TEST_F(HttpClients, NoOrderOfDestroyCancelHideAndReplyTouchesWhatIsGone) {
    const std::string url = server.On("/ok", {});
    // The letters stand for cancel, destroy, hide and reply. They must start in sorted order, as
    // next_permutation ends at the last arrangement; this way all 24 are run.
    std::string order = "cdhr";
    do {
        const Handle<Kelvo_Behaviour> asker =
            Kelvo_LayoutController::TF->AddChild("Asker").Add<Kelvo_Behaviour>();
        int reached = 0;
        // WhileAlive drops the call once the asker is gone, so the bare pointer is used just while
        // it lives. Each reply leaves a short task waiting, which gives the later steps something
        // to cancel, hide or destroy.
        const ReplyAction touch = WhileAlive(*asker, [&reached, self = asker.Get()](const std::string&) {
            self->AddWaitTask("Wait", 0.01f, {}, [self] { self->GetNode().SetText("done"); });
            ++reached;
        });
        // This part is not bound to the asker: it counts both replies even after the destroy. It
        // refers to locals of this round, which works because the round waits for both replies
        // before it ends.
        const ReplyAction onReply = [&](const std::string& text) {
            outcomes.push_back(text);
            touch(text);
        };
        Kelvo_WWW::GetServerResponceAsync(url, 10, onReply);
        Kelvo_WWWPost::GetServerResponceAsync(url, {{"a", "b"}}, 10, onReply);
        for (const char step : order) {
            if (step == 'r') RunUntil([&] { return outcomes.size() == 2; }, "both replies");
            // Cancel and hide may come after destroy, so they ask the handle first. Destroy occurs
            // once in each order and needs no such test.
            if (step == 'c' && asker) asker->TaskCancel("Wait");
            if (step == 'h' && asker) asker->GetNode().Hide();
            if (step == 'd') asker->GetNode().Destroy();
        }
        // The three frames run here give a task that is still waiting time to act.
        EXPECT_THAT(Outcomes(), SizeIs(2)) << order;
        // In "crdh" both replies find the asker alive, so 2; in "dchr" it is gone before they
        // arrive, so 0.
        EXPECT_EQ(reached, order.find('r') < order.find('d') ? 2 : 0) << order;
    } while (std::next_permutation(order.begin(), order.end()));
}

}  // namespace
