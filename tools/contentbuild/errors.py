"""The one kind of failure that the content tools report without a traceback."""


class ContentError(Exception):
    """A fault in a source file, worded for the person who edits that file."""

    def __init__(self, path, problem):
        super().__init__(f"{path}: {problem}")
