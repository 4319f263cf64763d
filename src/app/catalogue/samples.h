// Sample data that more than one of the catalogue's tables gives.
#pragma once

namespace kio {

class UserKioPassProgressV2;

/// The shop's sale, the starter pack, the Kio offer and both chains running. The home screen reads the offers as it
/// is built, so they are started before.
void StartEveryOffer();
/// A player in the middle of a month of the season pass, with some rewards taken.
UserKioPassProgressV2& SamplePass(int premiumType, int index, int progress);

}  // namespace kio
