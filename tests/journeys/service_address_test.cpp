/*
 * Checks which service addresses the game accepts: plain http to this machine, https elsewhere,
 * and a certificate only once it is trusted. Each address is set before a launch, and the launch
 * is the trial.
 */
#include "support/certificate.hpp"
#include "support/game_test.hpp"
#include "support/server_process.hpp"

namespace morvex {
namespace {

using testing::HasSubstr;

class ServiceAddressJourney : public GameTest {
protected:
    // A start button that can be tapped after three seconds on the title counts as being logged
    // in.
    bool logsIn() {
        launch([] { scenes().load("Title_v3"); });
        seconds(3);
        return canTap("StartButton");
    }

    TempFolder serverFolder;
};

TEST_F(ServiceAddressJourney, OnlyThisMachineIsSpokenToInTheClearAndElsewhereTheCertificateIsChecked) {
    const ServerProcess plain(serverFolder / "plain.db");
    options.service = plain.address();
    EXPECT_TRUE(logsIn());
    quit();

    // This machine too, but the rule knows it only by its plain spellings, so here it stands for another machine
    // without one being reached.
    options.service = "http://127.1" + plain.address().substr(plain.address().rfind(':'));
    // The refusal comes as an exception out of the launch itself, and its text must point to
    // https.
    try {
        launch();
        ADD_FAILURE() << "the game speaks in the clear to " << options.service;
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("https"));
    }

    const LoopbackCertificate certificate;
    const ServerProcess secure(serverFolder / "secure.db",
                               {"--cert", certificate.certificate(), "--key", certificate.key()});
    options.service = secure.address();
    ASSERT_THAT(options.service, testing::StartsWith("https://"));
    EXPECT_FALSE(logsIn()) << "its certificate is not yet trusted";
    // The same address is tried again after a fresh launch, so trust is the one thing that
    // changed.
    quit();
    certificate.trust();
    EXPECT_TRUE(logsIn());
}

} // namespace
} // namespace morvex
