#pragma once

namespace drive {

// Makes the loaded player one who has been through every tutorial, story and reminder. Nothing is raised,
// and the tutorials' saved progress is left alone, so it is needed again at every load.
void Graduate();
// Keeps the two pack offers from coming up after a reveal.
void MarkPackOffersSeen();

}  // namespace drive
