#pragma once

namespace drive {

// Makes the loaded player one who has been through every tutorial, story and reminder. Nothing is raised.
void Graduate();
// Stores the finished tutorials, so that the data folder goes on as a graduate's when started without the
// flag. Called once the game has loaded.
void StoreGraduation();
// Keeps the two pack offers from coming up after a reveal.
void MarkPackOffersSeen();

}  // namespace drive
