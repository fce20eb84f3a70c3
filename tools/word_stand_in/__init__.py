"""A stand-in for Microsoft Word, for a Wine prefix of the project's own.

server.cpp is the COM server, bridge.py hears its requests, members.py holds the few members of
Word that it offers, and writer.py carries them out in LibreOffice Writer.
"""

import uno  # noqa: F401 (makes the com.sun.star modules importable)
