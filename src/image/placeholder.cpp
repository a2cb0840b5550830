// The picture decoder lives here.
