// A build without pictures rendered in advance: every picture is rendered from its vector source.
